// Copies a depth texture into the depth of the target: the pipeline's depth copy.
#shader "Hidden/CopyDepth"
#property _CameraDepthAttachment texture white "Source depth"
#tags RenderType=Opaque

#pass "CopyDepth"
#cull off
#zwrite on
#ztest always
#colormask 0
#glsl
uniform sampler2D _CameraDepthAttachment;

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
    gl_FragDepth = texture(_CameraDepthAttachment, v_UV).r;
    o_Color = vec4(0.0);
}
#endif
#endglsl
