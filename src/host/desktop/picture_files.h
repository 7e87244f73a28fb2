#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct Bitmap;
struct VideoFrame;

/// Reads a GIF, or a still picture as one frame. Gives no frames for anything else.
std::vector<VideoFrame> DecodeAnimation(const std::string& bytes);

/// Throws when the file cannot be written.
void SavePng(const Bitmap& picture, const std::filesystem::path& file);
