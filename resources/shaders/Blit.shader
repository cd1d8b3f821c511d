// Copies a texture over the whole target: the blit of command buffers and the final blit.
#shader "Hidden/Blit"
#property _MainTex texture white "Source"
#tags RenderType=Opaque

#pass "Blit"
#cull off
#zwrite off
#ztest off
#glsl
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

#ifdef VERTEX
out vec2 v_UV;
void main() {
    v_UV = a_TexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
void main() {
    o_Color = texture(_MainTex, v_UV);
}
#endif
#endglsl
