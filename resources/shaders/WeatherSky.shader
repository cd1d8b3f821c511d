// The weather's sky: a cube map turned by three axis vectors, cross-faded from the previous
// weather's sky (its cube map and axes) while QEB_WEATHER_CHANGE is on. Drawn behind
// everything, at the far plane, each pixel looking along its own view ray.
#shader "Skybox/Bakery Skybox"
#property _Tex cube gray "Cube map"
#property _TexWeatherChange cube gray "Previous cube map"
#property _WeatherChangeLerp float 1 "Cross-fade (0 previous, 1 this sky)"
#property _Exposure float 1 "Exposure"
#property _MatrixRight vector 1 0 0 0 "Right axis"
#property _MatrixUp vector 0 1 0 0 "Up axis"
#property _MatrixForward vector 0 0 1 0 "Forward axis"
#property _MatrixRightLast vector 1 0 0 0 "Previous right axis"
#property _MatrixUpLast vector 0 1 0 0 "Previous up axis"
#property _MatrixForwardLast vector 0 0 1 0 "Previous forward axis"
#tags Queue=Background RenderType=Background PreviewType=Skybox

#pass "Sky"
#cull off
#zwrite off
#ztest lequal
#shader_feature QEB_WEATHER_CHANGE
#glsl
uniform samplerCube _Tex;
uniform samplerCube _TexWeatherChange;
uniform float _WeatherChangeLerp;
uniform float _Exposure;
uniform vec4 _MatrixRight;
uniform vec4 _MatrixUp;
uniform vec4 _MatrixForward;
uniform vec4 _MatrixRightLast;
uniform vec4 _MatrixUpLast;
uniform vec4 _MatrixForwardLast;

#ifdef VERTEX
out vec3 v_Direction;
void main() {
    vec4 clip = vec4(a_Position.xy, 1.0, 1.0);
    v_Direction = ViewRayDirection(clip.xy);
    gl_Position = clip;
}
#endif

#ifdef FRAGMENT
in vec3 v_Direction;

// The sky turned by its axes: a world direction read in the sky's own frame.
vec3 InSky(vec3 direction, vec4 right, vec4 up, vec4 forward) {
    return vec3(dot(direction, right.xyz), dot(direction, up.xyz), dot(direction, forward.xyz));
}

void main() {
    vec3 direction = normalize(v_Direction);
    vec3 color = texture(_Tex, InSky(direction, _MatrixRight, _MatrixUp, _MatrixForward)).rgb;
#ifdef QEB_WEATHER_CHANGE
    vec3 previous = texture(_TexWeatherChange,
                            InSky(direction, _MatrixRightLast, _MatrixUpLast,
                                  _MatrixForwardLast)).rgb;
    color = mix(previous, color, _WeatherChangeLerp);
#endif
    o_Color = vec4(color * _Exposure, 1.0);
}
#endif
#endglsl
