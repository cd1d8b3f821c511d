// Draws nothing: what a renderer shows in a material slot that content has hidden.
#shader "Custom/InvisibleShader"
#tags RenderType=Transparent Queue=Transparent

#pass "Invisible"
#colormask 0
#zwrite off
#glsl
#ifdef VERTEX
void main() {
    gl_Position = ObjectToClip(a_Position);
}
#endif

#ifdef FRAGMENT
void main() {
    discard;
}
#endif
#endglsl
