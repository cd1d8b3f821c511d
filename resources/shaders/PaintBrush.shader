// The painting brush: copies the source and lays a round stamp of `_Color` over it, centred at
// `_UV` (0 .. 1 of the target) and `_Size` pixels across, its rim softened over a pixel.
#shader "Vantor/PaintBrush"
#property _MainTex texture clear "Source"
#property _Color color 0 0 0 1 "Brush colour"
#property _UV vector 0 0 0 0 "Centre of the stamp"
#property _Size float 300 "Diameter in pixels"
#tags RenderType=Opaque

#pass "Stamp"
#cull off
#zwrite off
#ztest off
#glsl
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Color;
uniform vec4 _UV;
uniform float _Size;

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
    vec4 source = texture(_MainTex, v_UV);
    float radius = 0.5 * _Size;
    float away = length((v_UV - _UV.xy) * _MainTex_TexelSize.zw);
    float cover = (1.0 - smoothstep(radius - 1.0, radius, away)) * _Color.a;
    o_Color = vec4(mix(source.rgb, _Color.rgb, cover), source.a + (1.0 - source.a) * cover);
}
#endif
#endglsl
