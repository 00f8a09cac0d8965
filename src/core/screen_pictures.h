#pragma once
// Picture descriptions the shell's screens draw with, and the picture buttons
// made from them.
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/forms/picture.h"

inline forms::Picture ScreenPicture(std::string id, std::string style, std::string title,
                                    std::vector<std::string> lines = {}) {
  forms::Picture p;
  p.id = std::move(id);
  p.style = std::move(style);
  p.title = std::move(title);
  p.lines = std::move(lines);
  return p;
}

// An image that acts as a button: its picture and its visible face say face.
inline void MakePictureButton(forms::Image& img, const std::string& id, const std::string& face, int left, int top,
                              int width, int height) {
  img.Picture = ScreenPicture(id, "button", face);
  img.ButtonFace = face;
  img.Move(left, top, width, height);
}
