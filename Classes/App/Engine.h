// What a scene of the book needs from the engine, under its short names.
#pragma once

#include "Actions/Actions.h"
#include "Audio/Audio.h"
#include "Render/TextureCache.h"
#include "Scene/Director.h"
#include "Scene/Label.h"
#include "Scene/ParticleSystem.h"
#include "Scene/Scene.h"
#include "Scene/Sprite.h"
#include "Services/Log.h"
#include "Services/Random.h"
#include "Services/Store.h"
#include "Skeleton/Skeleton.h"

namespace book {

using namespace engine;

}  // namespace book
