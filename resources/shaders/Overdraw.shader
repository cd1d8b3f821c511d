// The overdraw view: every surface adds a little of `_OverDrawColor`, whatever hides it, so
// places drawn many times read brighter.
#shader "Hidden/QK/OverDraw"
#property _OverDrawColor color 0.1 0.04 0.02 1 "Added per layer"

#pass "OverDraw"
#blend One One
#zwrite off
#ztest always
#cull off
#glsl
uniform vec4 _OverDrawColor;

#ifdef VERTEX
void main() {
    gl_Position = ObjectToClip(a_Position);
}
#endif

#ifdef FRAGMENT
void main() {
    o_Color = vec4(_OverDrawColor.rgb, 1.0);
}
#endif
#endglsl
