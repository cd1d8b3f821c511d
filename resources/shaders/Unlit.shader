// A texture times a colour and the vertex colour, unlit. Opaque by default; transparent with
// _SrcBlend 5, _DstBlend 10, _ZWrite 0 and a render queue of 3000.
#shader "Vantor/Unlit"
#property _Color color 1 1 1 1 "Colour"
#property _MainTex texture white "Texture"
#property _Cutoff range 0 1 0.5 "Alpha cut-off"
#property _SrcBlend float 1
#property _DstBlend float 0
#property _ZWrite float 1
#property _Cull float 2
#tags RenderType=Opaque Queue=Geometry

#pass "Unlit"
#blend [_SrcBlend] [_DstBlend]
#zwrite [_ZWrite]
#cull [_Cull]
#shader_feature _ALPHATEST_ON
#multi_compile _ ENGINE_UI_CLIP_RECT
#glsl
#include "UIClip.glsl"
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Cutoff;

#ifdef VERTEX
out vec2 v_UV;
out vec4 v_Color;
void main() {
    v_UV = a_TexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = vec4(SRGBToLinear(a_Color.rgb), a_Color.a) * InstanceColor();
    UI_CLIP_VERTEX(a_Position);
    gl_Position = ObjectToClip(a_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Color;
void main() {
    UI_CLIP_FRAGMENT();
    vec4 color = texture(_MainTex, v_UV) * _Color * v_Color;
#ifdef _ALPHATEST_ON
    if (color.a < _Cutoff) {
        discard;
    }
#endif
    o_Color = color;
}
#endif
#endglsl

#pass "ShadowCaster"
#tags LightMode=ShadowCaster
#colormask 0
#cull [_Cull]
#shader_feature _ALPHATEST_ON
#glsl
#include "Shadow.glsl"
#endglsl

#pass "DepthOnly"
#tags LightMode=DepthOnly
#colormask 0
#zwrite [_ZWrite]
#cull [_Cull]
#glsl
#ifdef VERTEX
void main() {
    gl_Position = ObjectToClip(a_Position);
}
#endif
#ifdef FRAGMENT
void main() {
    o_Color = vec4(0.0);
}
#endif
#endglsl
