// Dress-up parts: the main texture times `_Color` and the vertex colours, with the character's
// two global shading switches. `_SPE_ON` adds the specular map; `_NORSPE_ON` bends the surface
// by the bump map (a picture of tangent-space normals; flat where it is missing or clear) and adds the specular
// map where the surface faces the light. The three maps share one set of texture coordinates,
// so a combined character's atlases line up. `_Lit` 0 (the default) shades by the bump alone,
// facing the viewer; `_Lit` 1 lights the part like `Vantor/Lit`, with its shadow and fog.
#shader "Characters/Part"
#property _Color color 1 1 1 1 "Colour"
#property _MainTex texture white "Albedo"
#property _BumpTex texture clear "Bump map"
#property _SpecularTex texture black "Specular map"
#property _Glossiness range 0 1 0.3 "Smoothness"
#property _Lit float 0 "Lit by the scene's lights"
#property _Cull float 0
#tags RenderType=Opaque Queue=Geometry

#pass "ForwardLit"
#tags LightMode=UniversalForward
#cull [_Cull]
#multi_compile _ _SPE_ON _NORSPE_ON
#multi_compile _ _FOG
#glsl
#include "Lighting.glsl"
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform sampler2D _BumpTex;
uniform sampler2D _SpecularTex;
uniform float _Glossiness;
uniform float _Lit;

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
    v_UV = a_TexCoord0.xy;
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
    vec3 specular = vec3(0.0);
    // The bump map's normal in the surface's own frame: z is how much it faces out.
    vec3 bump = vec3(0.0, 0.0, 1.0);
#ifdef _SPE_ON
    specular = texture(_SpecularTex, v_UV).rgb;
#endif
#ifdef _NORSPE_ON
    // Bump maps are pictures, read back as the values they store. Clear (no map, or a part
    // without one in a combined character's atlas) is flat.
    vec3 map = LinearToSRGB(texture(_BumpTex, v_UV).rgb);
    if (dot(map, map) > 0.01) {
        bump = normalize(map * 2.0 - 1.0);
    }
    specular = texture(_SpecularTex, v_UV).rgb * pow(max(bump.z, 0.0), 8.0);
#endif
    vec3 color;
    if (_Lit > 0.5) {
        vec3 normal = normalize(v_Normal);
        if (!gl_FrontFacing) {
            normal = -normal;
        }
        vec3 bitangent = cross(normal, v_Tangent.xyz) * v_Tangent.w;
        normal = normalize(mat3(normalize(v_Tangent.xyz), bitangent, normal) * bump);
        color = LightSurface(albedo.rgb, normal, v_WorldPosition, _Glossiness) +
                specular * max(dot(normal, normalize(_MainLightPosition.xyz)), 0.0) *
                    _MainLightColor.rgb;
    } else {
        color = albedo.rgb * max(bump.z, 0.0) + specular;
    }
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
#glsl
#include "Shadow.glsl"
#endglsl
