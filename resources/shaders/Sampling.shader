// Copies a colour target into a smaller one: the opaque colour copy. Pass 0 takes one bilinear
// sample; pass 1 averages four around the texel, for copies at a quarter of the size or less.
#shader "Hidden/Sampling"
#property _MainTex texture white "Source"
#property _SampleOffset float 1 "Spread of the four samples, in source texels"
#tags RenderType=Opaque

#pass "Bilinear"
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

#pass "Box4"
#cull off
#zwrite off
#ztest off
#glsl
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _MainTex_TexelSize;
uniform float _SampleOffset;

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
    vec2 d = _MainTex_TexelSize.xy * _SampleOffset;
    vec4 sum = texture(_MainTex, v_UV + vec2(-d.x, -d.y)) + texture(_MainTex, v_UV + vec2(d.x, -d.y)) +
               texture(_MainTex, v_UV + vec2(-d.x, d.y)) + texture(_MainTex, v_UV + vec2(d.x, d.y));
    o_Color = sum * 0.25;
}
#endif
#endglsl
