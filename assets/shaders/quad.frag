// A plain colour, a picture, or with EFFECTS also distance-field text and the shine. Colours are premultiplied.

#ifdef TEXTURED
flat in vec4 color;
in vec2 uv;
uniform sampler2D picture;
#else
in vec4 color;
#endif
#ifdef EFFECTS
flat in vec4 outline;
// Pixels per unit of the field (0 for a picture), the field's values at the fill's and the outline's edge, and the
// strength of the shine.
flat in vec4 fieldAndShine;
in float shineDistance;
#endif

out vec4 result;

void main() {
    result = color;
#ifdef TEXTURED
    vec4 texel = textureLod(picture, uv, 0.0);
    result *= texel;
#endif
#ifdef EFFECTS
    vec2 cover = clamp((texel.a - fieldAndShine.yz) * fieldAndShine.x + 0.5, 0.0, 1.0);
    if (fieldAndShine.x > 0.0) result = color * cover.x + outline * (cover.y - cover.x);

    float shine = clamp(2.5 - 2.5 * abs(shineDistance), 0.0, 1.0) * fieldAndShine.w;
    result.rgb += (result.a - result.rgb) * shine;
#endif
}
