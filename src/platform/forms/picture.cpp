/*
 * Stores pictures in the order they are added and looks them up by number.
 */
#include "platform/forms/picture.h"

#include <stdexcept>

namespace forms {

ImageList::ImageList(Form* /*form*/, const char* name) : Object(name) {}

// May move the stored pictures, so references from ListImages do not outlive an Add.
void ImageList::Add(forms::Picture p) { images_.push_back(ListImage{std::move(p)}); }

const ListImage& ImageList::ListImages(int index) const {
  if (index < 1 || index > Count()) throw std::out_of_range(Name() + ": no picture " + std::to_string(index));
  return images_[static_cast<size_t>(index - 1)];
}

}  // namespace forms
