// 2D skeletons: the atlas page times the vertex colours, which carry the slot's and the
// skeleton's colour. `_GrayPhase` greys the picture and `_FillPhase` fills it towards
// `_FillColor`, both from 0 (none) to 1 (all), so that a property block fades either in.
#shader "Rig2D/Skeleton"
#property _MainTex texture white "Atlas page"
#property _FillColor color 1 1 1 1 "Fill colour"
#property _FillPhase float 0 "Fill amount"
#property _GrayPhase float 0 "Grey amount"
#tags Queue=Transparent RenderType=Transparent

#pass "Skeleton"
#cull off
#zwrite off
#blend SrcAlpha OneMinusSrcAlpha
#glsl
uniform sampler2D _MainTex;
uniform vec4 _FillColor;
uniform float _FillPhase;
uniform float _GrayPhase;

#ifdef VERTEX
out vec2 v_UV;
out vec4 v_Color;
void main() {
    v_UV = a_TexCoord0.xy;
    v_Color = vec4(SRGBToLinear(a_Color.rgb), a_Color.a);
    gl_Position = ObjectToClip(a_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Color;
void main() {
    vec4 color = texture(_MainTex, v_UV) * v_Color;
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    color.rgb = mix(color.rgb, vec3(grey), _GrayPhase);
    color.rgb = mix(color.rgb, _FillColor.rgb, _FillPhase);
    o_Color = color;
}
#endif
#endglsl
