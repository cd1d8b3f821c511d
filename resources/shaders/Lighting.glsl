// Lighting.glsl: the forward lights, the main light's shadow, ambient light and fog, as the
// engine's forward-lights set-up leaves them in the global shader state.

#define MAX_ADDITIONAL_LIGHTS 8

// Direction toward the main light (w 0), and its linear colour times intensity.
uniform vec4 _MainLightPosition;
uniform vec4 _MainLightColor;
uniform int _AdditionalLightsCount;
uniform vec4 _AdditionalLightsPosition[MAX_ADDITIONAL_LIGHTS];
uniform vec4 _AdditionalLightsColor[MAX_ADDITIONAL_LIGHTS];
// x: 1 / range^2, y and z: the spot cone's scale and offset (0 and 1 for point lights).
uniform vec4 _AdditionalLightsAttenuation[MAX_ADDITIONAL_LIGHTS];
uniform vec4 _AdditionalLightsSpotDir[MAX_ADDITIONAL_LIGHTS];
// The additional lights that reach the object drawn, as indices into the arrays above, in their
// order; a count below zero stands for all of them. A light out of an object's reach adds
// nothing to it, and the loop over the others is most of a fragment's cost.
uniform int vantor_ObjectLightCount;
uniform int vantor_ObjectLights[MAX_ADDITIONAL_LIGHTS];

uniform sampler2DShadow _MainLightShadowmapTexture;
uniform mat4 _MainLightWorldToShadow;
// x: strength, y: 1 when there is a shadow map, z: one texel, w: unused.
uniform vec4 _MainLightShadowParams;

// The cube of the reflection probe whose box holds the object drawn. x: its intensity, 0 when
// no probe holds the object; y: the cube's last mip level, which the roughest surfaces read.
uniform samplerCube vantor_SpecCube0;
uniform vec4 vantor_SpecCube0_Params;

uniform vec4 vantor_AmbientSky;
uniform vec4 vantor_AmbientEquator;
uniform vec4 vantor_AmbientGround;
uniform vec4 vantor_FogColor;
// x: density, y: start, z: end, w: mode (0 none, 1 linear, 2 exponential, 3 squared).
uniform vec4 vantor_FogParams;

float MainLightShadow(vec3 worldPosition) {
    if (_MainLightShadowParams.y < 0.5) {
        return 1.0;
    }
    vec4 shadowCoord = _MainLightWorldToShadow * vec4(worldPosition, 1.0);
    vec3 coord = shadowCoord.xyz / shadowCoord.w;
    if (coord.x <= 0.0 || coord.x >= 1.0 || coord.y <= 0.0 || coord.y >= 1.0 || coord.z >= 1.0) {
        return 1.0;
    }
    float texel = _MainLightShadowParams.z;
    float lit = 0.0;
    lit += texture(_MainLightShadowmapTexture, coord + vec3(-0.5, -0.5, 0.0) * texel);
    lit += texture(_MainLightShadowmapTexture, coord + vec3(0.5, -0.5, 0.0) * texel);
    lit += texture(_MainLightShadowmapTexture, coord + vec3(-0.5, 0.5, 0.0) * texel);
    lit += texture(_MainLightShadowmapTexture, coord + vec3(0.5, 0.5, 0.0) * texel);
    return mix(1.0, lit * 0.25, _MainLightShadowParams.x);
}

vec3 AmbientLight(vec3 normal) {
    float up = normal.y;
    vec3 sky = mix(vantor_AmbientEquator.rgb, vantor_AmbientSky.rgb, max(up, 0.0));
    return mix(sky, vantor_AmbientGround.rgb, max(-up, 0.0));
}

// What a surface mirrors of its probe: sharper and stronger the smoother it is.
vec3 ProbeReflection(vec3 normal, vec3 toView, float smoothness) {
    if (vantor_SpecCube0_Params.x <= 0.0) {
        return vec3(0.0);
    }
    vec3 direction = reflect(-toView, normal);
    float level = (1.0 - smoothness) * vantor_SpecCube0_Params.y;
    return textureLod(vantor_SpecCube0, direction, level).rgb * vantor_SpecCube0_Params.x *
           smoothness * smoothness;
}

// Lambert diffuse and Blinn-Phong specular for one light.
vec3 Shade(vec3 albedo, vec3 normal, vec3 toView, vec3 toLight, vec3 radiance, float smoothness) {
    float diffuse = max(dot(normal, toLight), 0.0);
    vec3 halfway = normalize(toLight + toView);
    float power = exp2(10.0 * smoothness + 1.0);
    float specular = pow(max(dot(normal, halfway), 0.0), power) * smoothness * smoothness;
    return (albedo * diffuse + vec3(specular) * diffuse) * radiance;
}

vec3 LightSurface(vec3 albedo, vec3 normal, vec3 worldPosition, float smoothness) {
    vec3 toView = normalize(_WorldSpaceCameraPos - worldPosition);
    vec3 color = albedo * AmbientLight(normal) + ProbeReflection(normal, toView, smoothness);
    float shadow = MainLightShadow(worldPosition);
    color += Shade(albedo, normal, toView, normalize(_MainLightPosition.xyz),
                   _MainLightColor.rgb * shadow, smoothness);
    bool listed = vantor_ObjectLightCount >= 0;
    int count = listed ? vantor_ObjectLightCount : _AdditionalLightsCount;
    for (int k = 0; k < MAX_ADDITIONAL_LIGHTS; ++k) {
        if (k >= count) {
            break;
        }
        int i = listed ? vantor_ObjectLights[k] : k;
        vec3 toLight = _AdditionalLightsPosition[i].xyz - worldPosition;
        float distanceSquared = max(dot(toLight, toLight), 0.0001);
        toLight *= inversesqrt(distanceSquared);
        vec4 attenuation = _AdditionalLightsAttenuation[i];
        float range = clamp(1.0 - distanceSquared * attenuation.x, 0.0, 1.0);
        float falloff = range * range / distanceSquared;
        float cone = clamp(dot(_AdditionalLightsSpotDir[i].xyz, toLight) * attenuation.y +
                               attenuation.z,
                           0.0, 1.0);
        color += Shade(albedo, normal, toView, toLight,
                       _AdditionalLightsColor[i].rgb * falloff * cone * cone, smoothness);
    }
    return color;
}

vec3 ApplyFog(vec3 color, float viewDistance) {
    float mode = vantor_FogParams.w;
    if (mode < 0.5) {
        return color;
    }
    float visible;
    if (mode < 1.5) {
        visible = clamp((vantor_FogParams.z - viewDistance) /
                            max(vantor_FogParams.z - vantor_FogParams.y, 0.0001),
                        0.0, 1.0);
    } else if (mode < 2.5) {
        visible = exp(-vantor_FogParams.x * viewDistance);
    } else {
        float d = vantor_FogParams.x * viewDistance;
        visible = exp(-d * d);
    }
    return mix(vantor_FogColor.rgb, color, visible);
}
