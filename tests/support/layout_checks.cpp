#include "support/layout_checks.h"

namespace testsupport {

namespace {

// Controls a caption can hide under: shown, and drawn over the picture.
bool Covers(const forms::Control& c) {
  if (!c.Visible.get()) return false;
  switch (c.kind()) {
    case forms::Kind::Timer:
    case forms::Kind::Line:
    case forms::Kind::Shape:
      return false;
    case forms::Kind::Label: {
      const auto& l = static_cast<const forms::Label&>(c);
      return l.BackStyle.get() != 0 || l.ActsAsButton() || !l.Caption.get().empty();
    }
    default:
      return true;
  }
}

std::string Named(const forms::Control& c) {
  return c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "");
}

// The captions of a picture (the form's or a picture box's) against the
// controls standing on it.
// A control covering the whole of what holds it (w x h) is a page shown over it,
// meant to hide what lies under it.
void CheckCaptions(const forms::Picture& pic, const forms::Container* holder, int w, int h, const forms::Form& f,
                   std::vector<std::string>& faults) {
  for (const forms::Control* c : f.Controls())
    if (c->GetContainer() == holder && Covers(*c) && c->Left.get() <= 0 && c->Top.get() <= 0 &&
        c->Left.get() + c->Width.get() >= w && c->Top.get() + c->Height.get() >= h)
      return;
  for (const forms::PictureCaption& cap : pic.captions) {
    // A Thai line at the painter's size: about 27 twips a point.
    if (cap.top + 27 * (cap.fontSize > 0 ? cap.fontSize : 11) > h)
      faults.push_back("caption '" + cap.text + "' past the lower edge");
    // A point inside the caption's first letter.
    const int x = cap.left + 30, y = cap.top + 90;
    for (const forms::Control* c : f.Controls()) {
      if (c->GetContainer() != holder || !Covers(*c)) continue;
      if (x >= c->Left.get() && x < c->Left.get() + c->Width.get() && y >= c->Top.get() &&
          y < c->Top.get() + c->Height.get())
        faults.push_back("caption '" + cap.text + "' under " + Named(*c));
    }
  }
}

// A control's box in the form's client area.
struct Box {
  int left, top, right, bottom;
};
Box OnForm(const forms::Control& c) {
  Box b{c.Left.get(), c.Top.get(), c.Left.get() + c.Width.get(), c.Top.get() + c.Height.get()};
  for (const forms::Container* h = c.GetContainer(); h; h = h->GetContainer()) {
    b.left += h->Left.get();
    b.right += h->Left.get();
    b.top += h->Top.get();
    b.bottom += h->Top.get();
  }
  return b;
}

bool Inside(const forms::Control& c, const forms::Control& holder) {
  for (const forms::Container* h = c.GetContainer(); h; h = h->GetContainer())
    if (h == &holder) return true;
  return false;
}

}  // namespace

std::vector<std::string> CoveredBy(const forms::Form& f, const forms::Control& popup) {
  std::vector<std::string> covered;
  const Box p = OnForm(popup);
  // A pop-up inside a panel stands over that panel's own controls only: the
  // panel hides what lies under it anyway.
  const forms::Container* panel = popup.GetContainer();
  while (panel && panel->GetContainer()) panel = panel->GetContainer();
  auto onPanel = [panel](const forms::Control& c) { return !panel || &c == panel || Inside(c, *panel); };
  for (const forms::Control* c : f.Controls()) {
    if (c == &popup || Inside(*c, popup) || Inside(popup, *c) || !onPanel(*c) || !c->EffectivelyVisible() ||
        !Covers(*c))
      continue;
    // A picture box or frame the pop-up stands in front of is a panel: what it
    // shows is checked control by control and caption by caption.
    const Box b = OnForm(*c);
    if (b.left < p.right && p.left < b.right && b.top < p.bottom && p.top < b.bottom &&
        !dynamic_cast<const forms::Container*>(c))
      covered.push_back(Named(*c));
  }
  auto captions = [&](const forms::Picture& pic, int dx, int dy) {
    for (const forms::PictureCaption& cap : pic.captions) {
      const int x = dx + cap.left + 30, y = dy + cap.top + 90;
      if (x >= p.left && x < p.right && y >= p.top && y < p.bottom) covered.push_back("caption '" + cap.text + "'");
    }
  };
  if (!panel) captions(f.Picture.get(), 0, 0);
  for (const forms::Control* c : f.Controls())
    if (const auto* box = dynamic_cast<const forms::PictureBox*>(c);
        box && box != &popup && !Inside(*box, popup) && onPanel(*box) && box->EffectivelyVisible()) {
      const Box b = OnForm(*box);
      captions(box->Picture.get(), b.left, b.top);
    }
  return covered;
}

std::vector<std::string> LayoutFaults(const forms::Form& f) {
  std::vector<std::string> faults;
  // The client area of the window the form is shown in: its outer size less
  // the frame and the title bar.
  int clientW = f.Width.get(), clientH = f.Height.get();
  if (f.BorderStyle.get() != forms::vbBSNone) {
    const bool tool = f.BorderStyle.get() == forms::vbFixedToolWindow || f.BorderStyle.get() == 5;
    clientW -= 2 * 60;
    clientH -= 2 * 60 + (tool ? 17 : 23) * 15;
  }
  CheckCaptions(f.Picture.get(), nullptr, clientW, clientH, f, faults);
  for (const forms::Control* c : f.Controls()) {
    if (!c->EffectivelyVisible() || !Covers(*c)) continue;
    const forms::Container* holder = c->GetContainer();
    const int w = holder ? holder->Width.get() : clientW, h = holder ? holder->Height.get() : clientH;
    if (c->Left.get() + c->Width.get() > w) faults.push_back(Named(*c) + " past the right edge");
    if (c->Top.get() + c->Height.get() > h) faults.push_back(Named(*c) + " past the lower edge");
    if (const auto* box = dynamic_cast<const forms::PictureBox*>(c))
      CheckCaptions(box->Picture.get(), box, box->Width.get(), box->Height.get(), f, faults);
  }
  return faults;
}

}  // namespace testsupport
