// Adds what needs every pixel: the texture, and the crisp highlights of a toy. Colours are premultiplied.

in vec4 color;
in vec4 sheen;
uniform vec3 worldUp;
// A matte material has none, and skips the highlights.
uniform float gloss;
// The normal that mirrors the lamp into the eye. The lamp moves with the camera, so everything in view has its glint.
const vec3 Glint = vec3(-0.42, 0.48, -0.77);
#ifdef TEXTURED
in vec2 uv;
uniform sampler2D picture;
#endif

out vec4 result;

void main() {
    result = color;
#ifdef TEXTURED
    result *= texture(picture, uv);
#endif
    if (gloss <= 0.0) return;

    vec3 n = normalize(sheen.xyz);
    float facing = dot(n, Glint);
    float spot = clamp((facing - 0.968) * 70.0, 0.0, 1.0);
    float glow = max(facing - 0.7, 0.0);
    // An upright wall never mirrors the lamp, so it gets a streak.
    float upright = clamp(1.6 - 3.2 * abs(dot(n, worldUp)), 0.0, 1.0) * clamp(n.y * -9.0 - 1.0, 0.0, 1.0);
    float streak = clamp(2.2 - 16.0 * abs(n.x + 0.5), 0.0, 1.0) * upright;
    float shine = min((spot * 0.95 + streak * 0.6 + glow * glow * 2.5) * sheen.w, 1.0);
    result += (1.0 - result) * shine;
}
