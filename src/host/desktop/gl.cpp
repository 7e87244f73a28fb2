/*
 * Wraps OpenGL ES 3 objects in owners that free them, and draws, uploads and copies through them.
 * The helpers at the top make the Handles on which the classes are built, and a shader or
 * framebuffer that GL rejects throws. Bindings are state of the context and stay after a call: a
 * Buffer draws with whatever program, textures and framebuffer are current. A multisampled picture
 * takes Bind, the draws, then Resolve, before it is copied or read.
 */
#include "host/desktop/gl.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace gl {
namespace {

// Adapts GL's calls, which take a count and a pointer, to single names. The functions are template
// arguments, so the lambda captures nothing and converts to the plain pointer that Handle stores.
template <auto Generate, auto Delete>
Handle generate() {
    GLuint name = 0;
    Generate(1, &name);
    return {name, [](unsigned old) { Delete(1, &old); }};
}

std::string logOf(GLuint name, decltype(glGetShaderInfoLog) read) {
    std::string log(4096, '\0');
    GLsizei length = 0;
    read(name, GLsizei(log.size()), &length, log.data());
    // A log longer than the buffer is cut off. `length` leaves out the closing zero, so the string
    // ends with the text.
    log.resize(length);
    return log;
}

Handle compile(GLenum stage, std::string_view defines, std::string_view source) {
    // The version line must open the source, which is why the defines can only follow it.
    std::string text = "#version 300 es\nprecision highp float;\n";
    text.append(defines).append("\n").append(source);
    // Owned from the start, so the throw below frees the shader.
    Handle shader(glCreateShader(stage), glDeleteShader);
    const char* start = text.c_str();
    glShaderSource(shader.Name(), 1, &start, nullptr);
    glCompileShader(shader.Name());
    GLint compiled = 0;
    glGetShaderiv(shader.Name(), GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw std::runtime_error("A shader does not compile: " + logOf(shader.Name(), glGetShaderInfoLog));
    return shader;
}

/// Makes the storage and attaches it to the bound framebuffer.
Handle attachStorage(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    Handle storage = generate<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Name());
    // GL may round a sample count up. A count of 1 therefore becomes 0, which gives plain storage
    // that fits a plain texture.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Name());
    return storage;
}

Handle bindNewFramebuffer() {
    Handle framebuffer = generate<glGenFramebuffers, glDeleteFramebuffers>();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    return framebuffer;
}

void copy(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 origin, glm::ivec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Equal sizes copy pixel for pixel; other sizes are smoothed. GL ES resolves samples only
    // between equal rectangles, which Resolve keeps to.
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, origin.x, origin.y, origin.x + size.x, origin.y + size.y,
                      GL_COLOR_BUFFER_BIT, size == fromSize ? GL_NEAREST : GL_LINEAR);
    // Binds the target for reading as well as drawing, so what is drawn next lands there.
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : _handle(glCreateProgram(), glDeleteProgram) {
    const GLuint name = _handle.Name();
    // These handles delete the shaders when the constructor ends. GL would keep a shader that is
    // still attached, so the detaching below is what really lets them go.
    const Handle stages[] = {compile(GL_VERTEX_SHADER, defines, vertexSource),
                             compile(GL_FRAGMENT_SHADER, defines, fragmentSource)};
    for (const Handle& stage : stages) glAttachShader(name, stage.Name());
    glLinkProgram(name);
    // An attached stage keeps its syntax tree, which is larger than the program.
    for (const Handle& stage : stages) glDetachShader(name, stage.Name());
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // The handle is already built at this point, so the program is freed when this throws.
    if (!linked) throw std::runtime_error("A shader does not link: " + logOf(name, glGetProgramInfoLog));
}

void Program::Use() const {
    glUseProgram(_handle.Name());
}

int Program::location(const char* name) const {
    for (const auto& [known, location] : _locations) {
        // Compares addresses, not text, and the list keeps the bare pointer: hence the rule that
        // names are literals. The same text at another address merely adds a second entry.
        if (known == name) return location;
    }
    // A uniform that the program lacks is remembered as -1, which the glUniform calls ignore.
    return _locations.emplace_back(name, glGetUniformLocation(_handle.Name(), name)).second;
}

// The uploads name no program: GL writes to the one in use, so Use must come before Set.
void Program::upload(int location, int value) {
    glUniform1i(location, value);
}

void Program::upload(int location, float value) {
    glUniform1f(location, value);
}

void Program::upload(int location, const glm::vec2& value) {
    glUniform2fv(location, 1, &value.x);
}

void Program::upload(int location, const glm::vec3& value) {
    glUniform3fv(location, 1, &value.x);
}

void Program::upload(int location, const glm::vec4& value) {
    glUniform4fv(location, 1, &value.x);
}

void Program::upload(int location, const glm::mat3& value) {
    // Both glm and GL store matrices by columns, so nothing is transposed.
    glUniformMatrix3fv(location, 1, GL_FALSE, &value[0].x);
}

void Program::upload(int location, const glm::mat4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

Buffer::Buffer(size_t vertexSize, std::initializer_list<Attribute> attributes, Usage usage)
    : _layout(generate<glGenVertexArrays, glDeleteVertexArrays>()),
      _vertices(generate<glGenBuffers, glDeleteBuffers>()),
      _indices(generate<glGenBuffers, glDeleteBuffers>()),
      _usage(usage) {
    // The vertex array records the index buffer and the attributes set while it is bound, so it
    // must be bound first. Each attribute also records the vertex buffer of that moment.
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const bool bytes = attribute.Kind == Attribute::Type::UnitByte;
        glEnableVertexAttribArray(location);
        // `bytes` is also the normalising flag: a byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(location++, attribute.Count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              GLsizei(vertexSize), reinterpret_cast<const void*>(attribute.Offset));
    }
}

void Buffer::upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    const GLenum usage = _usage == Usage::Once ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // This brings the index buffer with it, so only the vertex buffer needs a bind of its own.
    // Binding indices without it would change another vertex array.
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    // Replaces the whole store, so each upload must carry all the vertices and indices that later
    // draws use.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

void Buffer::Draw(size_t firstIndex, size_t indexCount) const {
    glBindVertexArray(_layout.Name());
    // GL takes the start as a byte offset in the index buffer: firstIndex 6 becomes 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

Texture::Texture(glm::ivec2 size, const void* pixels, Filter filter)
    : _handle(generate<glGenTextures, glDeleteTextures>()), _size(size) {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    const GLint sampling = filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    // GL's default for shrinking reads mipmaps, which are not made here; without this line the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Write(glm::ivec2 origin, glm::ivec2 size, const void* pixels, int rowLength) {
    Bind();
    // To copy a part 10 pixels wide out of an image 64 wide, GL must step 64 pixels from row to
    // row.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The row length is state of the context. Left set, it would skew the next upload from tightly
    // packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void Texture::Bind(int unit) const {
    // The unit stays active, so the default of 0 also replaces whatever texture was bound there.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Name());
}

Framebuffer::Framebuffer(glm::ivec2 size, int samples) : _picture(size), _plain(bindNewFramebuffer()) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Name(), 0);
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Asking for 8 samples on a device that has 4 gives 4.
    samples = std::min(samples, most);
    if (samples > 1) {
        _multisampled = bindNewFramebuffer();
        _samples = attachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    }
    // Goes to the framebuffer bound last: the multisampled one if there is one, otherwise the
    // plain one. Its sample count must equal that of the colour, or the framebuffer is incomplete.
    _depth = attachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw a picture of this size.");
    }
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled.Name() ? _multisampled.Name() : _plain.Name());
    glViewport(0, 0, Size().x, Size().y);
}

void Framebuffer::Resolve() const {
    // Without multisampling the drawing went straight into the picture, so nothing is left to
    // merge.
    if (_multisampled.Name()) copy(_multisampled.Name(), Size(), _plain.Name(), {}, Size());
}

void Framebuffer::CopyToWindow(glm::ivec2 origin, glm::ivec2 size) const {
    // Framebuffer 0 is the window, and it stays bound afterwards. With multisampling, Resolve must
    // come first, since the copy reads the plain framebuffer.
    copy(_plain.Name(), Size(), 0, origin, size);
}

std::vector<uint8_t> Framebuffer::ReadPixels() const {
    const size_t row = size_t(Size().x) * 4;
    std::vector<uint8_t> pixels(row * Size().y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _plain.Name());
    glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL gives the bottom row first, so rows are swapped from both ends inward. A 2 × 3 picture
    // has rows of 8 bytes: those at 0 and 16 change places, then both pointers meet at 8 and the
    // middle row stays.
    for (uint8_t *top = pixels.data(), *bottom = top + pixels.size() - row; top < bottom; top += row, bottom -= row) {
        std::swap_ranges(top, top + row, bottom);
    }
    return pixels;
}

void Switch(unsigned capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

void Finish() {
    glFinish();
}

bool IsCpuRasteriser() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null when it fails, which a string_view must not be built from.
    const std::string_view name = text ? text : "";
    // A search within the name, because drivers add details such as versions around it.
    return std::ranges::any_of(std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](std::string_view known) { return name.find(known) != name.npos; });
}

}  // namespace gl
