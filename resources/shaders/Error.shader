// What a pass that does not compile draws: plain magenta.
#shader "Hidden/InternalErrorShader"
#tags RenderType=Opaque
#pass "Error"
#glsl
#ifdef VERTEX
void main() {
    gl_Position = ObjectToClip(a_Position);
}
#endif
#ifdef FRAGMENT
void main() {
    o_Color = vec4(1.0, 0.0, 1.0, 1.0);
}
#endif
#endglsl
