// Core.glsl: declared before every pass. The engine fills these from the camera, the draw and
// the global shader state.

uniform mat4 vantor_ObjectToWorld;
uniform mat4 vantor_WorldToObject;
uniform mat4 vantor_MatrixV;
uniform mat4 vantor_MatrixP;
uniform mat4 vantor_MatrixVP;
uniform mat4 vantor_MatrixInvV;
uniform mat4 vantor_MatrixInvVP;
uniform vec3 _WorldSpaceCameraPos;
// x: 1 (or -1 when flipped), y: near plane, z: far plane, w: 1 / far plane.
uniform vec4 _ProjectionParams;
// x: width, y: height, z: 1 + 1 / width, w: 1 + 1 / height.
uniform vec4 _ScreenParams;
// Seconds: t / 20, t, 2t, 3t.
uniform vec4 _Time;

// The world direction, unnormalised, of the view ray through a point of the screen (-1..1). A
// perspective ray is read from the projection's x and y rows alone, so that it does not follow a
// moved near plane (a mirror's is the mirror); every corner's ray has the same length along the
// view, so that it interpolates across a triangle.
vec3 ViewRayDirection(vec2 ndc) {
    mat4 p = vantor_MatrixP;
    if (p[3][3] == 1.0) {
        vec4 far = vantor_MatrixInvVP * vec4(ndc, 1.0, 1.0);
        return far.xyz / far.w - _WorldSpaceCameraPos;
    }
    vec3 view = vec3((ndc.x + p[2][0] - p[3][0]) / p[0][0], (ndc.y + p[2][1] - p[3][1]) / p[1][1],
                     -1.0);
    return mat3(vantor_MatrixInvV) * view;
}

#ifdef VERTEX
in vec3 a_Position;
in vec3 a_Normal;
in vec4 a_Tangent;
in vec4 a_Color;
in vec4 a_TexCoord0;
in vec4 a_TexCoord1;
in vec4 a_TexCoord2;
in vec4 a_TexCoord3;
#ifdef INSTANCING_ON
in mat4 a_InstanceMatrix;
in vec4 a_InstanceColor;
in vec4 a_InstanceScaleOffset;
#define VANTOR_OBJECT_TO_WORLD a_InstanceMatrix
#else
#define VANTOR_OBJECT_TO_WORLD vantor_ObjectToWorld
#endif

vec3 ObjectToWorldPosition(vec3 position) {
    return (VANTOR_OBJECT_TO_WORLD * vec4(position, 1.0)).xyz;
}

vec4 WorldToClip(vec3 position) {
    return vantor_MatrixVP * vec4(position, 1.0);
}

vec4 ObjectToClip(vec3 position) {
    return WorldToClip(ObjectToWorldPosition(position));
}

vec3 ObjectToWorldNormal(vec3 normal) {
#ifdef INSTANCING_ON
    // Instances are drawn without their inverse; their scale is taken to be uniform.
    return normalize(mat3(a_InstanceMatrix) * normal);
#else
    return normalize(transpose(mat3(vantor_WorldToObject)) * normal);
#endif
}

vec3 ObjectToWorldDirection(vec3 direction) {
    return normalize(mat3(VANTOR_OBJECT_TO_WORLD) * direction);
}

vec4 InstanceColor() {
#ifdef INSTANCING_ON
    return a_InstanceColor;
#else
    return vec4(1.0);
#endif
}

// The instance's entry of the "_ScaleOffset" array that an instanced draw's property block
// carries; `single` (the material's or block's one value) when not instanced.
vec4 InstanceScaleOffset(vec4 single) {
#ifdef INSTANCING_ON
    return a_InstanceScaleOffset;
#else
    return single;
#endif
}
#endif

#ifdef FRAGMENT
out vec4 o_Color;
#endif

vec3 LinearToSRGB(vec3 c) {
    c = max(c, vec3(0.0));
    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, c));
}

vec3 SRGBToLinear(vec3 c) {
    return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(0.04045, c));
}
