// Sprite masks: mark the stencil with 1 where the sprite's alpha passes the cutoff, drawing no
// colour. Drawn with the opaque queue, so every masked renderer after it sees the mark.
#shader "Hidden/SpriteMask"
#property _MainTex texture white "Mask sprite"
#property _Cutoff range 0 1 0.5 "Alpha cutoff"
#tags Queue=AlphaTest RenderType=TransparentCutout

#pass "Mask"
#cull off
#zwrite off
#ztest always
#colormask 0
#stencil ref 1 comp always pass replace
#glsl
uniform sampler2D _MainTex;
uniform float _Cutoff;

#ifdef VERTEX
out vec2 v_UV;
void main() {
    v_UV = a_TexCoord0.xy;
    gl_Position = ObjectToClip(a_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
void main() {
    if (texture(_MainTex, v_UV).a <= _Cutoff) {
        discard;
    }
    o_Color = vec4(0.0);
}
#endif
#endglsl
