#pragma once

namespace Orvane::UI {

/// The operations shared by a menu and by the controls that drive a menu from elsewhere. The forms
/// without `animate` take the menu's own animation defaults.
class IMenuMethods {
 public:
  virtual ~IMenuMethods() = default;

  virtual void Switch() = 0;
  virtual void Switch(bool animate) = 0;
  virtual void Open() = 0;
  virtual void Open(bool animate) = 0;
  virtual void Close() = 0;
  virtual void Close(bool animate) = 0;

 protected:
  IMenuMethods() = default;
  IMenuMethods(const IMenuMethods&) = default;
  IMenuMethods& operator=(const IMenuMethods&) = default;
};

}  // namespace Orvane::UI
