// Sprites and 2D skeletons that fade out upwards: the alpha is multiplied by
// 1 - clamp((y / _Height - _StartY) / _StepY, 0, 1), y being the world height of the pixel.
// Below `_StartY` of `_Height` the picture is whole; `_StepY` of it higher up it is gone.
#shader "Shader Graphs/Sprite-PosY-LerpAlpha"
#property _MainTex texture white "Sprite texture"
#property _Height float 1 "Height"
#property _StartY float 0 "Fade start"
#property _StepY float 1 "Fade length"
#tags Queue=Transparent RenderType=Transparent

#pass "Sprite"
#cull off
#zwrite off
#blend SrcAlpha OneMinusSrcAlpha
#glsl
uniform sampler2D _MainTex;
uniform float _Height;
uniform float _StartY;
uniform float _StepY;

#ifdef VERTEX
out vec2 v_UV;
out vec4 v_Color;
out float v_Y;
void main() {
    v_UV = a_TexCoord0.xy;
    v_Color = vec4(SRGBToLinear(a_Color.rgb), a_Color.a);
    v_Y = (vantor_ObjectToWorld * vec4(a_Position, 1.0)).y;
    gl_Position = ObjectToClip(a_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Color;
in float v_Y;
void main() {
    vec4 color = texture(_MainTex, v_UV) * v_Color;
    float step = max(abs(_StepY), 0.0001);
    color.a *= 1.0 - clamp((v_Y / max(_Height, 0.0001) - _StartY) / step, 0.0, 1.0);
    o_Color = color;
}
#endif
#endglsl
