// A raw image that shows a scene drawn into a texture, its edges faded into the interface behind
// it: alpha rises from 0 at each edge to 1 at "_EdgeFade" of the way in (a share of the
// texture's range, 0 to 0.5; 0 leaves the edges hard). Otherwise as UI/Default.
#shader "UI/RTEdgeFade"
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
#property _EdgeFade float 0 "Edge fade"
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
uniform float _EdgeFade;

#ifdef VERTEX
out vec2 v_UV;
out vec4 v_Color;
out vec2 v_Local;
out vec2 v_Edge;
void main() {
    v_Edge = a_TexCoord0.xy;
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
in vec2 v_Edge;
void main() {
    vec4 color = texture(_MainTex, v_UV) * v_Color;
    if (_EdgeFade > 0.0) {
        vec2 toEdge = min(v_Edge, 1.0 - v_Edge);
        vec2 fade = clamp(toEdge / min(_EdgeFade, 0.5), 0.0, 1.0);
        color.a *= fade.x * fade.y;
    }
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
