// Quads arrive already projected. Each variant passes on only what it needs.

layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 vertexField;
layout(location = 4) in vec2 vertexShine;

#ifdef TEXTURED
flat out vec4 color;
out vec2 uv;
flat out vec3 fieldAndShine;
out float shineDistance;
#else
out vec4 color;
#endif

void main() {
    gl_Position = position;
    color = vertexColor;
#ifdef TEXTURED
    uv = vertexUv;
    fieldAndShine = vec3(vertexField, vertexShine.y);
    shineDistance = vertexShine.x;
#endif
}
