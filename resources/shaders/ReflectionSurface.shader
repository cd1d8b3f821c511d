// A flat reflecting surface: `_Color` and `_MainTex`, with the planar reflection that its
// reflection system renders into `_ReflectionMap` added over it by `_ReflectionStrength`. The
// reflection was drawn from the main camera's own projection, so the surface reads it at the
// pixel's place on the screen.
#shader "Reflection/Surface"
#property _Color color 1 1 1 1 "Colour"
#property _MainTex texture white "Texture"
#property _ReflectionMap texture black "Planar reflection"
#property _ReflectionStrength range 0 1 1 "Reflection strength"
#tags Queue=Geometry RenderType=Opaque

#pass "Surface"
#tags LightMode=UniversalForward
#glsl
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform sampler2D _ReflectionMap;
uniform float _ReflectionStrength;

#ifdef VERTEX
out vec2 v_UV;
out vec4 v_Clip;
void main() {
    v_UV = a_TexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = ObjectToClip(a_Position);
    v_Clip = gl_Position;
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Clip;
void main() {
    vec2 screen = v_Clip.xy / v_Clip.w * 0.5 + 0.5;
    vec4 reflection = texture(_ReflectionMap, screen);
    vec4 base = texture(_MainTex, v_UV) * _Color;
    o_Color = vec4(base.rgb + reflection.rgb * _ReflectionStrength, base.a);
}
#endif
#endglsl
