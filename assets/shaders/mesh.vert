// Places one instance of a mesh and gives it its diffuse light. Lighting is done in the eye's space.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 vertexUv;
// The rows of the matrix from the mesh to the eye.
layout(location = 4) in vec4 rowX;
layout(location = 5) in vec4 rowY;
layout(location = 6) in vec4 rowZ;
layout(location = 7) in vec4 instanceColor;

uniform mat4 projection;
uniform vec3 toLight;
uniform vec3 worldUp;
uniform vec3 lightColor;
uniform vec3 skyAmbient;
uniform vec3 groundAmbient;
uniform vec3 fogColor;
// The distance at which the fog starts, and how much it thickens per unit.
uniform vec2 fog;
uniform float lit;
uniform float gloss;
uniform float rim;
// Scale and offset.
uniform vec4 tiling;

out vec4 color;
// The normal, and the strength of the highlight.
out vec4 sheen;
#ifdef TEXTURED
out vec2 uv;
#endif

void main() {
    vec4 local = vec4(position, 1.0);
    vec3 point = vec3(dot(rowX, local), dot(rowY, local), dot(rowZ, local));
    gl_Position = projection * vec4(point, 1.0);

    // The cofactors keep normals right on a squashed object.
    vec3 n = normalize(vec3(dot(cross(rowY.xyz, rowZ.xyz), normal), dot(cross(rowZ.xyz, rowX.xyz), normal),
                            dot(cross(rowX.xyz, rowY.xyz), normal)));
    bool hasPerspective = projection[3][3] == 0.0;
    vec3 toEye = hasPerspective ? -normalize(point) : vec3(0.0, 0.0, -1.0);

    vec4 paint = vertexColor * instanceColor;
    float sun = clamp(dot(n, toLight) * 0.8 + 0.2, 0.0, 1.0);
    vec3 light = mix(groundAmbient, skyAmbient, dot(n, worldUp) * 0.5 + 0.5) + lightColor * sun;
    // Shade deepens a colour rather than greying it, as it does in plastic.
    vec3 shaded = paint.rgb * light * mix(paint.rgb * 0.3 + 0.7, vec3(1.0), sun);
    float edge = 1.0 - abs(dot(n, toEye));
    shaded += (paint.rgb * 0.5 + 0.35) * (rim * edge * edge * edge);

    float haze = clamp((point.z - fog.x) * fog.y, 0.0, 1.0);
    color = vec4(mix(mix(paint.rgb, shaded, lit), fogColor, haze) * paint.a, paint.a);
    sheen = vec4(n, gloss * (1.0 - haze) * min(paint.a * 2.0, 1.0));
#ifdef TEXTURED
    uv = vertexUv * tiling.xy + tiling.zw;
#endif
}
