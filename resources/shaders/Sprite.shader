// Sprites: a texture times the vertex colour and the renderer's colour, blended over what is
// behind.
#shader "Sprites/Default"
#property _MainTex texture white "Sprite texture"
#property _Color color 1 1 1 1 "Tint"
#tags Queue=Transparent RenderType=Transparent IgnoreProjector=True CanUseSpriteAtlas=True

#pass "Sprite"
#cull off
#zwrite off
#blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#multi_compile _ ENGINE_UI_CLIP_RECT
#glsl
#include "UIClip.glsl"
uniform sampler2D _MainTex;
uniform vec4 _Color;

#ifdef VERTEX
out vec2 v_UV;
out vec4 v_Color;
void main() {
    v_UV = a_TexCoord0.xy;
    v_Color = vec4(SRGBToLinear(a_Color.rgb), a_Color.a) * _Color * InstanceColor();
    UI_CLIP_VERTEX(a_Position);
    gl_Position = ObjectToClip(a_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Color;
void main() {
    UI_CLIP_FRAGMENT();
    o_Color = texture(_MainTex, v_UV) * v_Color;
}
#endif
#endglsl
