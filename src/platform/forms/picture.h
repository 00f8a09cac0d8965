#pragma once
// Pictures are data: what a picture shows is described, and the Qt front end
// paints the description. Tests compare ids, never pixels.
#include <string>
#include <vector>

#include "platform/forms/object.h"

namespace forms {

struct PictureCaption {
  int left = 0;  // twips, from the picture's top left
  int top = 0;
  std::string text;
  int fontSize = 0;  // points; 0: the painter's default
  bool operator==(const PictureCaption&) const = default;
};

struct Picture {
  std::string id;  // empty: no picture
  std::string title;
  std::vector<std::string> lines;  // Thai guidance text, one entry a line
  std::vector<PictureCaption> captions;
  // How the painter draws it: "background", "panel", "button", "badge",
  // "alert", "guide", "icon", "marker" or a screen's own style word.
  std::string style;
  long backColor = -1;  // &HBBGGRR, -1: the style's colour
  long foreColor = -1;
  int width = 0;  // twips; 0: the size of the control that shows it
  int height = 0;

  bool empty() const { return id.empty(); }
  // Pictures are the same picture when their ids are.
  bool operator==(const Picture& o) const { return id == o.id; }
};

// The empty picture, as LoadPicture("") gives it.
inline Picture NoPicture() { return Picture{}; }

struct ListImage {
  forms::Picture Picture;
};

// An image list: pictures reached from 1, as the screens number them.
class ImageList : public Object {
 public:
  ImageList(class Form* form, const char* name);
  void Add(forms::Picture p);
  int Count() const { return static_cast<int>(images_.size()); }
  // 1-based; an index outside 1..Count throws std::out_of_range.
  const ListImage& ListImages(int index) const;

 private:
  std::vector<ListImage> images_;
};

}  // namespace forms
