#pragma once
// Texts written twice, for a phone's two stores or for the browser and the
// phones: each component shows the variant of the app as it is built here
// (the Android one, the phones' one) and hides the other, once, when it
// starts.
#include "platform/component.h"

namespace platform {
class SceneObject;
}

class scelta_android_appleprivacy : public platform::Component {
  public:
    platform::SceneObject* text_privacy_android = nullptr;
    platform::SceneObject* text_privacy_apple = nullptr;

  protected:
    void on_start() override;
};

class content_scegli_mobile_webgl : public platform::Component {
  public:
    platform::SceneObject* istruzioni_webgl = nullptr;
    platform::SceneObject* istruzioni_android_ios = nullptr;

  protected:
    void on_start() override;
};
