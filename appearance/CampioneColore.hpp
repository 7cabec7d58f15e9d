// A swatch of the customisation panel wears the colour it sells, from the one colour table.
#pragma once

#include "engine/Behaviour.hpp"

#include <string>

namespace appearance {

class CampioneColore : public engine::Behaviour {
    INCROCI_BEHAVIOUR(CampioneColore)

public:
    void Start() override;

    std::string colore;  // a name of the colour table
};

}  // namespace appearance
