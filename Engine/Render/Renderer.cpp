/*
 * Turns a draw list into a mesh and draws its batches with one shader program. State::paint() is
 * the common path and draws into whichever framebuffer is bound: the caller's for draw(), or a
 * Surface that capture() binds and then reads back. Waiting render targets are painted before a
 * frame, each at its own size. The program, the vertex buffer, the uploaded textures and the sheet
 * are kept in State from frame to frame.
 */
#include "Render/Renderer.h"

#include <GLES2/gl2.h>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <optional>

#include "Render/Camera.h"
#include "Render/Png.h"
#include "Render/RenderTarget.h"
#include "Services/Log.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
    uniform mat4 toClip;
    attribute vec3 position;
    attribute vec2 uv;
    attribute vec4 tint;
    varying vec2 pixelUv;
    varying vec4 pixelTint;
    void main() {
        gl_Position = toClip * vec4(position, 1.0);
        pixelUv = uv;
        pixelTint = tint;
    })";

// GL ES 2 does not promise high precision in fragment shaders, hence the fallback to medium.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 pixelUv;
    varying vec4 pixelTint;
    void main() {
        gl_FragColor = texture2D(picture, pixelUv) * pixelTint;
    })";

// One input of the vertex shader. Its place in kAttributes is also its location, which
// buildProgram() binds and drawMesh() relies on.
struct Attribute {
    const char* name;
    GLint count;
    GLenum type;
    std::size_t offset;
};
constexpr Attribute kAttributes[] = {
    {"position", 3, GL_FLOAT, offsetof(Mesh::Vertex, position)},
    {"uv", 2, GL_FLOAT, offsetof(Mesh::Vertex, uv)},
    {"tint", 4, GL_UNSIGNED_BYTE, offsetof(Mesh::Vertex, tint)},
};

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked here; it goes when the program does.
        glDeleteShader(shader);
    }
    for (GLuint index = 0; index < std::size(kAttributes); ++index) {
        // Locations take effect when the program is linked, so they are bound before that.
        glBindAttribLocation(program, index, kAttributes[index].name);
    }
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    // A shader that did not compile shows up here as well, since the link then fails.
    if (!isLinked) {
        char reason[256] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        logError("the graphics driver refused the shaders: {}", reason);
    }
    return program;
}

// A texture that can be drawn onto. Making one binds it.
struct Surface {
    Surface(int width, int height) : size(width, height), texture(createGlTexture(width, height)) {
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    // A copy would delete the same GL objects twice.
    Surface(const Surface&) = delete;
    ~Surface() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }

    glm::ivec2 size;
    GLuint texture;
    GLuint framebuffer = 0;
};

// What `draw` draws into a framebuffer of its own; premultiplied.
Image capture(int width, int height, const std::function<void()>& draw) {
    Image image(width, height);
    const Surface surface(width, height);
    draw();
    // Reads from the bound framebuffer, so `draw` must leave the one it found bound.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL gives the bottom row first, while an Image starts with its top row.
    flipVertically(image);
    return image;
}

}  // namespace

// The program is built while this is constructed, so the context must be current by then.
struct Renderer::State {
    // The ground is black at `groundAlpha`.
    void paint(const DrawList& list, const View& view, float groundAlpha) {
        const Mesh mesh = Mesh::of(list, textures, view, culling);
        // Scales about the centre after projection, so that the shown part fills the viewport. In
        // a window 1024 units wide, a view that shows 256 is enlarged 4 times.
        const Vec3 zoom(kWindowSize.width / view.shown.width, kWindowSize.height / view.shown.height, 1);
        const Mat4 toClip = glm::scale(Mat4(1), zoom) * camera::viewProjection();

        glViewport(0, 0, view.width, view.height);
        glClearColor(0, 0, 0, groundAlpha);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "toClip"), 1, GL_FALSE, glm::value_ptr(toClip));
        drawMesh(mesh, view);
    }

    void drawMesh(const Mesh& mesh, const View& view) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(mesh.vertices).size_bytes()),
                     mesh.vertices.data(), GL_STREAM_DRAW);
        for (GLuint index = 0; index < std::size(kAttributes); ++index) {
            const auto& [name, count, type, offset] = kAttributes[index];
            glEnableVertexAttribArray(index);
            // Bytes are normalised, so that 255 becomes 1.0 in the shader; floats go in as they
            // are.
            glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Mesh::Vertex),
                                  reinterpret_cast<const void*>(offset));
        }
        // Colours are premultiplied, so the source counts in full: white at half alpha is stored
        // as 0.5, and over 0.4 it gives 0.5 + 0.4 * (1 - 0.5) = 0.7.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        GLint frame = 0;
        // The target may be the window or a Surface, so it is noted before batches switch between
        // it and the sheet.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frame);
        GLint first = 0;
        // Batches follow the order of the vertices: each takes the next vertexCount of them.
        for (const auto& [texture, isBlended, isOntoSheet, vertexCount] : mesh.batches) {
            // The sheet is made when first needed and again when the size changes. This comes
            // before the bind below, because making a Surface binds its own framebuffer.
            if (isOntoSheet && (!sheet || sheet->size != glm::ivec2(view.width, view.height))) {
                sheet.emplace(view.width, view.height);
            }
            glBindFramebuffer(GL_FRAMEBUFFER, isOntoSheet ? sheet->framebuffer : frame);
            (isBlended ? glEnable : glDisable)(GL_BLEND);
            // A texture must not be bound while it is drawn onto, and wiping the sheet needs none.
            glBindTexture(GL_TEXTURE_2D, texture == Mesh::kSheet && !isOntoSheet ? sheet->texture : texture);
            glDrawArrays(GL_TRIANGLES, first, vertexCount);
            first += vertexCount;
        }
    }

    Culling culling = Culling::On;
    GLuint program = buildProgram();
    GLuint buffer = 0;
    GpuTextures textures;
    std::optional<Surface> sheet;
};

Renderer::Renderer() : state_(std::make_unique<State>()) {
    glGenBuffers(1, &state_->buffer);
    // Dithering is on by default in GL and may alter the colours that are written.
    glDisable(GL_DITHER);
}

Renderer::~Renderer() {
    // The sheet's GL objects go after this body, along with state_, so the context must stay
    // current until then too.
    glDeleteBuffers(1, &state_->buffer);
    glDeleteProgram(state_->program);
}

void Renderer::draw(const DrawList& list, int width, int height) {
    writeRenderTargets();
    state_->paint(list, {width, height}, 1);
    // Only a whole frame counts as one for the textures; painting a render target does not.
    state_->textures.endFrame();
}

Image Renderer::drawToImage(const DrawList& list, int width, int height) {
    // This must come before capture() binds its surface. The call inside draw() then finds an
    // empty queue; otherwise its own captures would leave the window's framebuffer bound, and the
    // frame would miss the surface.
    writeRenderTargets();
    return capture(width, height, [&] { draw(list, width, height); });
}

void Renderer::prepare(const DrawList& list, int width, int height) {
    state_->textures.limitUploads(1);
    // The mesh is thrown away: it is made for the upload it causes. The same view and culling as
    // in draw() make it ask for the same pictures.
    Mesh::of(list, state_->textures, {width, height}, state_->culling);
    // Lifted again, or the next real frame would be held to one upload.
    state_->textures.limitUploads(std::nullopt);
}

void Renderer::writeRenderTargets() {
    // The queue is emptied first, and the map taken from it keeps the textures alive until the
    // loop ends.
    for (const auto& entry : std::exchange(pendingRenderTargets(), {})) {
        const RenderTarget& target = entry.second;
        const Size shown{static_cast<float>(target.width), static_cast<float>(target.height)};
        Image image = capture(target.width, target.height, [&] {
            state_->paint(target.list, {target.width, target.height, shown}, 0);
        });
        // PNG stores colours that are not premultiplied: a red of 100 at alpha 128 is saved as
        // about 199.
        unpremultiply(image);
        savePng(image, entry.first);
    }
}

void Renderer::setCulling(Culling culling) {
    state_->culling = culling;
}

std::size_t Renderer::textureBytes() const {
    return state_->textures.bytes();
}

}  // namespace engine
