// One pass of the interface blurs: nine bilinear taps on a ring "_BlurSize" texels wide around
// each pixel, the centre weighted most. Chained passes widen the blur; captures go through it
// at a reduced size, so a few passes cover much of the screen.
#shader "Hidden/UI/BlurPass"
#property _MainTex texture white "Source"
#property _BlurSize float 1 "Tap distance in texels"
#tags RenderType=Opaque

#pass "Blur"
#cull off
#zwrite off
#ztest off
#blend off
#glsl
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _BlurSize;

#ifdef VERTEX
out vec2 v_UV;
void main() {
    v_UV = a_TexCoord0.xy;
    gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
void main() {
    vec2 d = _MainTex_TexelSize.xy * _BlurSize;
    vec4 sum = texture(_MainTex, v_UV) * 4.0;
    sum += (texture(_MainTex, v_UV + vec2(d.x, 0.0)) + texture(_MainTex, v_UV - vec2(d.x, 0.0)) +
            texture(_MainTex, v_UV + vec2(0.0, d.y)) + texture(_MainTex, v_UV - vec2(0.0, d.y))) *
           2.0;
    sum += texture(_MainTex, v_UV + d) + texture(_MainTex, v_UV - d) +
           texture(_MainTex, v_UV + vec2(d.x, -d.y)) + texture(_MainTex, v_UV + vec2(-d.x, d.y));
    o_Color = sum / 16.0;
}
#endif
#endglsl
