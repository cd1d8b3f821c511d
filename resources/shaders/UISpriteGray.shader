// Interface sprites that can be shown grey: the vertex colour's red channel is the flag (0 grey,
// 1 normal) and green, blue and alpha tint as usual. Grey is the picture's luminance.
#shader "UI/SpriteGray"
#property _MainTex texture white "Texture"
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
#tags Queue=Transparent RenderType=Transparent IgnoreProjector=True CanUseSpriteAtlas=True

#pass "Default"
#cull off
#zwrite off
#ztest [_ZTestMode]
#blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#colormask [_ColorMask]
#stencil ref [_Stencil] readmask [_StencilReadMask] writemask [_StencilWriteMask] comp [_StencilComp] pass [_StencilOp]
#multi_compile _ _UI_CLIP_RECT
#multi_compile _ _UI_ALPHACLIP
#multi_compile _ _LINEAR_TO_SRGB_CONVERSION
#glsl
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
// Clip rectangle: x min, y min, x max, y max, in the graphic's own space; softness per edge:
// left, bottom, right, top.
uniform vec4 _ClipRect;
uniform vec4 _ClipSoftness;

#ifdef VERTEX
out vec2 v_UV;
out vec4 v_Color;
out vec2 v_Local;
void main() {
    v_UV = a_TexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    // Red carries the grey flag, not a tint.
    v_Color = vec4(a_Color.r, SRGBToLinear(vec3(1.0, a_Color.g, a_Color.b)).yz, a_Color.a) * vec4(1.0, _Color.gba);
    v_Local = a_Position.xy;
    gl_Position = ObjectToClip(a_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Color;
in vec2 v_Local;
void main() {
    vec4 picture = texture(_MainTex, v_UV);
    float grey = dot(picture.rgb, vec3(0.2126, 0.7152, 0.0722));
    vec3 tinted = picture.rgb * vec3(_Color.r, v_Color.g, v_Color.b);
    vec4 color = vec4(mix(vec3(grey), tinted, step(0.5, v_Color.r)), picture.a * v_Color.a);
#ifdef _UI_CLIP_RECT
    vec4 edge = vec4(v_Local - _ClipRect.xy, _ClipRect.zw - v_Local);
    vec4 soft = max(_ClipSoftness, vec4(0.0001));
    vec4 inside = clamp(edge / soft, 0.0, 1.0);
    color.a *= inside.x * inside.y * inside.z * inside.w;
#endif
#ifdef _UI_ALPHACLIP
    if (color.a < 0.001) {
        discard;
    }
#endif
#ifdef _LINEAR_TO_SRGB_CONVERSION
    color.rgb = LinearToSRGB(color.rgb);
#endif
    o_Color = color;
}
#endif
#endglsl
