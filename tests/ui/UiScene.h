/*
 * Gives interface tests a small scene holding a view manager, an audio controller and an effect
 * controller, on a simulated device. The constructor builds the scene and runs Frames, so the
 * services are in place when a derived fixture initialises its members. Tests then add components
 * with Add and check sound through SourcesPlaying.
 */
#pragma once

#include "platform/TestScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/scene/Scene.h"
#include "templates/effects/AudioTemplates.h"
#include "templates/effects/EffectTemplates.h"
#include "ui/Layers.h"
#include "ui/views/ViewManager.h"

namespace henvale {

/// A scene with the interface's services and no farm.
struct UiScene : SimulatedDevice, TestScene {
    UiScene() : TestScene({.scenes = {{"Interface", AddServices}}, .sortingLayers = Layers::All()}) { Frames(); }

    // The configure callback runs inside Build, right after the component is added, so its fields
    // are set before the scene carries on.
    template <class T>
    T& Add(std::function<void(T&)> configure = {}) {
        return *Build([&](SceneObject& root) {
                    T& component = root.Add<T>();
                    if (configure) configure(component);
                }).template Get<T>();
    }

    /// The sources that are sounding the clip, or did so last.
    static std::vector<AudioSource*> SourcesPlaying(std::string_view clipId) {
        // The id is matched as a prefix: an empty string finds each playing source, and a
        // shortened id finds the variants of a clip.
        std::vector<AudioSource*> sources = Scene::Root().GetAllInChildren<AudioSource>();
        std::erase_if(sources, [clipId](AudioSource* source) {
            return !source->IsPlaying() || !source->clip.Id().starts_with(clipId);
        });
        return sources;
    }

private:
    static void AddServices(SceneObject& screen) {
        SceneObject& views = screen.AddChild(ViewManager::OBJECT_NAME).Stretch();
        views.SetSortingLayer(Layers::VIEWS);
        views.Add<ViewManager>();
        AddAudioController(screen);
        AddEffectController(screen);
    }
};

}  // namespace henvale
