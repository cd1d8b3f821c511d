// Vertex colours times a colour, with the blend, culling and depth writes set by the material:
// what immediate-mode quads and lines are drawn with.
#shader "Hidden/Internal-Colored"
#property _Color color 1 1 1 1 "Colour"
#property _SrcBlend float 1
#property _DstBlend float 0
#property _Cull float 2
#property _ZWrite float 1
#property _ZTest float 4

#pass "Colored"
#blend [_SrcBlend] [_DstBlend]
#cull [_Cull]
#zwrite [_ZWrite]
#ztest [_ZTest]
#glsl
uniform vec4 _Color;

#ifdef VERTEX
out vec4 v_Color;
void main() {
    v_Color = vec4(SRGBToLinear(a_Color.rgb), a_Color.a) * _Color;
    gl_Position = ObjectToClip(a_Position);
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
void main() {
    o_Color = v_Color;
}
#endif
#endglsl
