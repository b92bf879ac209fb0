// A plain colour, or a picture, distance-field text and the shine. Colours are premultiplied.

#ifdef TEXTURED
flat in vec4 color;
in vec2 uv;
uniform sampler2D picture;
// Pixels per unit of the field (0 for a picture), the field's value at the shape's edge, and the strength
// of the shine.
flat in vec3 fieldAndShine;
in float shineDistance;
#else
in vec4 color;
#endif

out vec4 result;

void main() {
    result = color;
#ifdef TEXTURED
    vec4 texel = textureLod(picture, uv, 0.0);
    float cover = clamp((texel.a - fieldAndShine.y) * fieldAndShine.x + 0.5, 0.0, 1.0);
    result *= fieldAndShine.x > 0.0 ? vec4(cover) : texel;

    float shine = clamp(2.5 - 2.5 * abs(shineDistance), 0.0, 1.0) * fieldAndShine.z;
    result.rgb += (result.a - result.rgb) * shine;
#endif
}
