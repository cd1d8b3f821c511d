// A mirror's glass: the picture that its mirror camera renders into `_MirrorReflectionTexture`,
// tinted by `_Color`. The mirror camera draws with the main camera's own projection, so the glass
// reads the picture at the pixel's place on the screen; until the first picture it shows
// `_Color` alone.
#shader "Mirror/Surface"
#property _Color color 1 1 1 1 "Tint"
#property _MirrorReflectionTexture texture black "Mirror picture"
#property _Brightness range 0 1 0.08 "Brightness added to the picture"
#tags Queue=Geometry RenderType=Opaque

#pass "Surface"
#tags LightMode=UniversalForward
#glsl
uniform vec4 _Color;
uniform sampler2D _MirrorReflectionTexture;
uniform float _Brightness;

#ifdef VERTEX
out vec4 v_Clip;
void main() {
    gl_Position = ObjectToClip(a_Position);
    v_Clip = gl_Position;
}
#endif

#ifdef FRAGMENT
in vec4 v_Clip;
void main() {
    vec2 screen = v_Clip.xy / v_Clip.w * 0.5 + 0.5;
    vec3 picture = texture(_MirrorReflectionTexture, screen).rgb;
    o_Color = vec4(picture * _Color.rgb + _Color.rgb * _Brightness, 1.0);
}
#endif
#endglsl
