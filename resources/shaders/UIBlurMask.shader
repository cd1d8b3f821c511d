// A picture of blurred screen behind a pop-up: the raw image's texture (the blurred picture),
// blurred further at draw time by "_Tex1Param".y texels, and blended towards the sharp capture
// "_MainTex2" by "_Value" (1: sharp, 0: blurred) while it fades in. Interface stencil and clip
// as for UI/Default.
#shader "UI/BlurMask"
#property _MainTex texture white "Blurred picture"
#property _MainTex2 texture black "Sharp capture"
#property _Value float 0 "Sharp share"
#property _Tex1Param vector 0 0 0 0 "Blur parameter in y"
#property _Color color 1 1 1 1 "Tint"
#property _StencilComp float 8
#property _Stencil float 0
#property _StencilOp float 0
#property _StencilWriteMask float 255
#property _StencilReadMask float 255
#property _ColorMask float 15
#property _ZTestMode float 4
#property _ClipRect vector -32767 -32767 32767 32767
#property _ClipSoftness vector 0 0 0 0
#tags Queue=Transparent RenderType=Transparent IgnoreProjector=True

#pass "Default"
#cull off
#zwrite off
#ztest [_ZTestMode]
#blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#colormask [_ColorMask]
#stencil ref [_Stencil] readmask [_StencilReadMask] writemask [_StencilWriteMask] comp [_StencilComp] pass [_StencilOp]
#multi_compile _ _UI_CLIP_RECT
#multi_compile _ _LINEAR_TO_SRGB_CONVERSION
#glsl
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _MainTex2;
uniform float _Value;
uniform vec4 _Tex1Param;
uniform vec4 _Color;
uniform vec4 _ClipRect;
uniform vec4 _ClipSoftness;

#ifdef VERTEX
out vec2 v_UV;
out vec4 v_Color;
out vec2 v_Local;
void main() {
    v_UV = a_TexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = vec4(SRGBToLinear(a_Color.rgb), a_Color.a) * _Color;
    v_Local = a_Position.xy;
    gl_Position = ObjectToClip(a_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Color;
in vec2 v_Local;
void main() {
    vec2 d = _MainTex_TexelSize.xy * max(_Tex1Param.y, 0.0);
    vec4 blurred = texture(_MainTex, v_UV) * 0.2;
    blurred += (texture(_MainTex, v_UV + d) + texture(_MainTex, v_UV - d) +
                texture(_MainTex, v_UV + vec2(d.x, -d.y)) +
                texture(_MainTex, v_UV + vec2(-d.x, d.y))) *
               0.2;
    vec4 sharp = texture(_MainTex2, v_UV);
    vec4 color = mix(blurred, sharp, clamp(_Value, 0.0, 1.0));
    color = vec4(color.rgb, 1.0) * v_Color;
#ifdef _UI_CLIP_RECT
    vec4 edge = vec4(v_Local - _ClipRect.xy, _ClipRect.zw - v_Local);
    vec4 soft = max(_ClipSoftness, vec4(0.0001));
    vec4 inside = clamp(edge / soft, 0.0, 1.0);
    color.a *= inside.x * inside.y * inside.z * inside.w;
#endif
#ifdef _LINEAR_TO_SRGB_CONVERSION
    color.rgb = LinearToSRGB(color.rgb);
#endif
    o_Color = color;
}
#endif
#endglsl
