// The background behind a scene drawn into a texture: the part of the interface's background
// artwork that lies under the raw image showing the texture, so that the two line up. The quad's
// first texture coordinates name its corners; it fills the target at the far plane.
// "_ProjectPos" holds where the target's corners (bottom left, top left, bottom right, top right)
// fall in the background, from -1 to 1; "_MainTex_ST" places the sprite in its texture; with
// ENABLE_ROT the artwork is turned about "_RotInfo".xy by the angle whose sine and cosine are
// "_RotInfo".zw, then mirrored by "_uvFlipInfo" (scale xy, offset zw).
#shader "Vantor/RTSceneBackground"
#property _MainTex texture white "Background"
#property _RotInfo vector 0.5 0.5 0 1 "Rotation centre, sine and cosine"
#property _uvFlipInfo vector 1 1 0 0 "Mirror scale and offset"
#tags RenderType=Opaque Queue=Background

#pass "Unlit"
#zwrite off
#cull off
#multi_compile _ ENABLE_ROT
#glsl
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _ProjectPos[4];
uniform vec4 _RotInfo;
uniform vec4 _uvFlipInfo;

#ifdef VERTEX
out vec2 v_UV;
void main() {
    vec2 corner = clamp(floor(a_TexCoord0.xy + 0.5), 0.0, 1.0);
    int index = int(corner.x) * 2 + int(corner.y);
    vec2 uv = _ProjectPos[index].xy * 0.5 + 0.5;
#ifdef ENABLE_ROT
    vec2 d = uv - _RotInfo.xy;
    uv = vec2(d.x * _RotInfo.w - d.y * _RotInfo.z, d.x * _RotInfo.z + d.y * _RotInfo.w) +
         _RotInfo.xy;
    uv = uv * _uvFlipInfo.xy + _uvFlipInfo.zw;
#endif
    v_UV = uv * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.9999, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
void main() {
    o_Color = texture(_MainTex, v_UV);
}
#endif
#endglsl
