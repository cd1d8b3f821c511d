// A separable gaussian blur: pass 0 blurs along x, pass 1 along y. The kernel comes from the
// renderer: per tap an offset in texture coordinates and a weight (not normalised, as the
// designers tuned the look with them). HIGH_LEVEL takes 11 taps, otherwise 7.
#shader "Hidden/QK/RenderingPipeline/GuassBlurShader"
#property _MainTex texture white "Source"
#tags RenderType=Opaque

#pass "Horizontal"
#cull off
#zwrite off
#ztest off
#multi_compile _ HIGH_LEVEL
#glsl
#ifdef HIGH_LEVEL
#define TAPS 11
#else
#define TAPS 7
#endif
uniform sampler2D _MainTex;
uniform float _BloomWeights[TAPS];
uniform float _HBloomOffsets[TAPS];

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
    vec4 sum = vec4(0.0);
    for (int i = 0; i < TAPS; ++i) {
        sum += texture(_MainTex, v_UV + vec2(_HBloomOffsets[i], 0.0)) * _BloomWeights[i];
    }
    o_Color = sum;
}
#endif
#endglsl

#pass "Vertical"
#cull off
#zwrite off
#ztest off
#multi_compile _ HIGH_LEVEL
#glsl
#ifdef HIGH_LEVEL
#define TAPS 11
#else
#define TAPS 7
#endif
uniform sampler2D _MainTex;
uniform float _BloomWeights[TAPS];
uniform float _VBloomOffsets[TAPS];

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
    vec4 sum = vec4(0.0);
    for (int i = 0; i < TAPS; ++i) {
        sum += texture(_MainTex, v_UV + vec2(0.0, _VBloomOffsets[i])) * _BloomWeights[i];
    }
    o_Color = sum;
}
#endif
#endglsl
