#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

/// Owners of OpenGL ES objects. Each needs a current context from its making to its end.
namespace gl {

/// A move-only object name with the call that frees it.
class Handle {
public:
    using Release = void (*)(unsigned name);

    Handle() = default;
    Handle(unsigned name, Release release) : _name(name), _release(release) {}
    Handle(Handle&& other) noexcept : _name(std::exchange(other._name, 0)), _release(other._release) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_name, other._name);
        std::swap(_release, other._release);
        return *this;
    }
    ~Handle() {
        if (_name) _release(_name);
    }

    unsigned Name() const { return _name; }

private:
    unsigned _name = 0;
    Release _release = nullptr;
};

class Program {
public:
    /// Puts the version line, high precision and `defines` before both sources. Throws the compiler's log on a fault.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    void Use() const;

    /// Sets a uniform of the program in use; one that it lacks is ignored. `name` must be a literal.
    template <class T>
    void Set(const char* name, const T& value) const {
        upload(location(name), value);
    }

private:
    int location(const char* name) const;
    static void upload(int location, int value);
    static void upload(int location, float value);
    static void upload(int location, const glm::vec2& value);
    static void upload(int location, const glm::vec3& value);
    static void upload(int location, const glm::vec4& value);
    static void upload(int location, const glm::mat3& value);
    static void upload(int location, const glm::mat4& value);

    Handle _handle;
    mutable std::vector<std::pair<const char*, int>> _locations;
};

/// One shader input. Inputs take their locations from their order, starting at 0.
struct Attribute {
    enum class Type { Float, UnitByte };

    int Count;
    size_t Offset;
    Type Kind = Type::Float;
};

/// Vertices of one layout and the indices of their triangles.
class Buffer {
public:
    enum class Usage { Once, EveryFrame };

    Buffer(size_t vertexSize, std::initializer_list<Attribute> attributes, Usage usage);

    template <class Vertices>
    void Upload(const Vertices& vertices, std::span<const uint32_t> indices) {
        upload(std::as_bytes(std::span(vertices)), indices);
    }
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    void upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices);

    Handle _layout, _vertices, _indices;
    Usage _usage;
};

/// Eight-bit RGBA, clamped at its edges.
class Texture {
public:
    enum class Filter { Nearest, Linear };

    /// `pixels` are tightly packed rows, the first at v = 0; without them the content is undefined.
    explicit Texture(glm::ivec2 size, const void* pixels = nullptr, Filter filter = Filter::Linear);

    /// `rowLength` is the source's row length in pixels, when that is not `size.x`.
    void Write(glm::ivec2 origin, glm::ivec2 size, const void* pixels, int rowLength = 0);
    void Bind(int unit = 0) const;

    glm::ivec2 Size() const { return _size; }
    unsigned Name() const { return _handle.Name(); }

private:
    Handle _handle;
    glm::ivec2 _size;
};

/// A picture to draw into, with depth. Its bottom row is at v = 0.
class Framebuffer {
public:
    /// `samples` above 1 asks for multisampling, as far as the device has it.
    explicit Framebuffer(glm::ivec2 size, int samples = 1);

    /// Directs drawing here, over the whole picture.
    void Bind() const;
    /// Merges the samples into `Picture()`. What is drawn afterwards goes straight there, without depth.
    void Resolve() const;
    /// Scales the resolved picture into a rectangle of the window, counted from its bottom left.
    void CopyToWindow(glm::ivec2 origin, glm::ivec2 size) const;
    /// The resolved picture as RGBA rows, the top one first.
    std::vector<uint8_t> ReadPixels() const;

    const Texture& Picture() const { return _picture; }
    /// Keeps the picture and lets the rest go.
    Texture TakePicture() && { return std::move(_picture); }
    glm::ivec2 Size() const { return _picture.Size(); }

private:
    Texture _picture;
    Handle _plain, _multisampled, _samples, _depth;
};

/// Enables or disables a capability.
void Switch(unsigned capability, bool isOn);

/// Waits until everything asked for has been drawn.
void Finish();

/// Whether the current context draws without a GPU.
bool IsCpuRasteriser();

}  // namespace gl
