// A baked reflection image on a reflection proxy's quad: the rectangle "_ScaleOffset" picks out
// of `_MainTex` (uv scale in xy, offset in zw), per instance when drawn instanced, times
// `_TintColor`. Both faces are drawn, since the reflection's view is mirrored.
#shader "Reflection/ImageProxy"
#property _MainTex texture black "Baked reflection"
#property _TintColor color 1 1 1 1 "Tint"
#property _ScaleOffset vector 1 1 0 0 "Rectangle (scale, offset)"
#tags Queue=Transparent RenderType=Transparent

#pass "ImageProxy"
#blend SrcAlpha OneMinusSrcAlpha
#zwrite on
#cull off
#glsl
uniform sampler2D _MainTex;
uniform vec4 _TintColor;
uniform vec4 _ScaleOffset;

#ifdef VERTEX
out vec2 v_UV;
void main() {
    vec4 rect = InstanceScaleOffset(_ScaleOffset);
    v_UV = a_TexCoord0.xy * rect.xy + rect.zw;
    gl_Position = ObjectToClip(a_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
void main() {
    o_Color = texture(_MainTex, v_UV) * _TintColor;
}
#endif
#endglsl
