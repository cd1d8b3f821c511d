// Lit surfaces: the main light with its shadow, up to eight point and spot lights, ambient
// light and fog. Opaque by default; for a transparent surface set _SrcBlend 5, _DstBlend 10,
// _ZWrite 0 and a render queue of 3000.
#shader "Vantor/Lit"
#property _Color color 1 1 1 1 "Colour"
#property _MainTex texture white "Albedo"
#property _Glossiness range 0 1 0.5 "Smoothness"
#property _BumpMap texture bump "Normal map"
#property _EmissionColor color 0 0 0 1 "Emission"
#property _Cutoff range 0 1 0.5 "Alpha cut-off"
#property _SrcBlend float 1
#property _DstBlend float 0
#property _ZWrite float 1
#property _Cull float 2
#lod 300
#tags RenderType=Opaque Queue=Geometry

#pass "ForwardLit"
#tags LightMode=UniversalForward
#blend [_SrcBlend] [_DstBlend]
#zwrite [_ZWrite]
#cull [_Cull]
#shader_feature _NORMALMAP
#shader_feature _ALPHATEST_ON
#multi_compile _ _FOG
#glsl
#include "Lighting.glsl"
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform sampler2D _BumpMap;
uniform float _Glossiness;
uniform vec4 _EmissionColor;
uniform float _Cutoff;

#ifdef VERTEX
out vec3 v_WorldPosition;
out vec3 v_Normal;
out vec4 v_Tangent;
out vec2 v_UV;
out vec4 v_Color;
void main() {
    vec3 world = ObjectToWorldPosition(a_Position);
    v_WorldPosition = world;
    v_Normal = ObjectToWorldNormal(a_Normal);
    v_Tangent = vec4(ObjectToWorldDirection(a_Tangent.xyz), a_Tangent.w);
    v_UV = a_TexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = vec4(SRGBToLinear(a_Color.rgb), a_Color.a) * InstanceColor();
    gl_Position = WorldToClip(world);
}
#endif

#ifdef FRAGMENT
in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec4 v_Tangent;
in vec2 v_UV;
in vec4 v_Color;
void main() {
    vec4 albedo = texture(_MainTex, v_UV) * _Color * v_Color;
#ifdef _ALPHATEST_ON
    if (albedo.a < _Cutoff) {
        discard;
    }
#endif
    vec3 normal = normalize(v_Normal);
    if (!gl_FrontFacing) {
        normal = -normal;
    }
#ifdef _NORMALMAP
    vec3 bitangent = cross(normal, v_Tangent.xyz) * v_Tangent.w;
    vec3 local = texture(_BumpMap, v_UV).xyz * 2.0 - 1.0;
    normal = normalize(mat3(normalize(v_Tangent.xyz), bitangent, normal) * local);
#endif
    vec3 color = LightSurface(albedo.rgb, normal, v_WorldPosition, _Glossiness);
    color += _EmissionColor.rgb;
#ifdef _FOG
    color = ApplyFog(color, distance(_WorldSpaceCameraPos, v_WorldPosition));
#endif
    o_Color = vec4(color, albedo.a);
}
#endif
#endglsl

#pass "ShadowCaster"
#tags LightMode=ShadowCaster
#colormask 0
#cull [_Cull]
#shader_feature _ALPHATEST_ON
#glsl
#include "Shadow.glsl"
#endglsl

#pass "DepthOnly"
#tags LightMode=DepthOnly
#colormask 0
#cull [_Cull]
#glsl
#ifdef VERTEX
void main() {
    gl_Position = ObjectToClip(a_Position);
}
#endif
#ifdef FRAGMENT
void main() {
    o_Color = vec4(0.0);
}
#endif
#endglsl
