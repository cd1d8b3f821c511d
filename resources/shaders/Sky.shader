// The sky: a gradient from the horizon to the zenith with a sun disc toward the main light, or
// a cube map when _SKY_CUBEMAP is on. Drawn behind everything, at the far plane.
#shader "Skybox/Procedural"
#property _SkyTint color 0.38 0.58 0.86 1 "Zenith"
#property _HorizonColor color 0.8 0.86 0.93 1 "Horizon"
#property _GroundColor color 0.37 0.35 0.34 1 "Ground"
#property _Exposure float 1 "Exposure"
#property _SunSize range 0 1 0.04 "Sun size"
#property _Tex cube gray "Cube map"
#tags Queue=Background RenderType=Background PreviewType=Skybox

#pass "Sky"
#cull off
#zwrite off
#ztest lequal
#shader_feature _SKY_CUBEMAP
#glsl
#include "Lighting.glsl"
uniform vec4 _SkyTint;
uniform vec4 _HorizonColor;
uniform vec4 _GroundColor;
uniform float _Exposure;
uniform float _SunSize;
uniform samplerCube _Tex;

#ifdef VERTEX
out vec3 v_Direction;
void main() {
    // A full-screen triangle at the far plane; each corner looks along its view ray.
    vec4 clip = vec4(a_Position.xy, 1.0, 1.0);
    v_Direction = ViewRayDirection(clip.xy);
    gl_Position = clip;
}
#endif

#ifdef FRAGMENT
in vec3 v_Direction;
void main() {
    vec3 direction = normalize(v_Direction);
#ifdef _SKY_CUBEMAP
    vec3 color = texture(_Tex, direction).rgb;
#else
    float up = direction.y;
    vec3 color = up >= 0.0 ? mix(_HorizonColor.rgb, _SkyTint.rgb, pow(up, 0.5))
                           : mix(_HorizonColor.rgb, _GroundColor.rgb, min(-up * 4.0, 1.0));
    float sun = dot(direction, normalize(_MainLightPosition.xyz));
    float disc = smoothstep(1.0 - _SunSize * 0.02, 1.0 - _SunSize * 0.015, sun);
    color += _MainLightColor.rgb * disc;
#endif
    o_Color = vec4(color * _Exposure, 1.0);
}
#endif
#endglsl
