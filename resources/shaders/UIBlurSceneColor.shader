// A blur window: an interface image that shows the blurred scene behind it where it lies on the
// screen ("_ColorBufTex" covers the whole screen), tinted by its own texture and colour, with its
// alpha times "_UIAlpha" (the alpha of the window's group, so that it fades with the window).
// Interface stencil and clip as for UI/Default.
#shader "QEB/UI/UIBlurSceneColor-Blend"
#property _MainTex texture white "Texture"
#property _ColorBufTex texture black "Blurred scene"
#property _UIAlpha float 1 "Group alpha"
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
uniform sampler2D _ColorBufTex;
uniform float _UIAlpha;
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
    vec4 tint = texture(_MainTex, v_UV) * v_Color;
    vec3 scene = texture(_ColorBufTex, gl_FragCoord.xy / _ScreenParams.xy).rgb;
    vec4 color = vec4(scene * tint.rgb, tint.a * clamp(_UIAlpha, 0.0, 1.0));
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
