// Shadow.glsl: a shadow-caster pass. The position is pushed along the normal and away from the
// light by the biases of the light being drawn (_ShadowBias: x depth, y normal).
uniform vec4 _ShadowBias;
uniform vec4 _LightDirection;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _Cutoff;

#ifdef VERTEX
out vec2 v_UV;
void main() {
    vec3 world = ObjectToWorldPosition(a_Position);
    vec3 normal = ObjectToWorldNormal(a_Normal);
    vec3 toLight = normalize(_LightDirection.xyz);
    float slope = 1.0 - clamp(dot(normal, toLight), 0.0, 1.0);
    world -= toLight * _ShadowBias.x;
    world -= normal * (_ShadowBias.y * slope);
    v_UV = a_TexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = WorldToClip(world);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
void main() {
#ifdef _ALPHATEST_ON
    if ((texture(_MainTex, v_UV) * _Color).a < _Cutoff) {
        discard;
    }
#endif
    o_Color = vec4(0.0);
}
#endif
