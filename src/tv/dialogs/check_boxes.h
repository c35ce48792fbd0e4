// Check boxes: item i is bit i of the value; pressing one flips only its bit.
#pragma once

#include "tv/dialogs/cluster.h"

namespace tv {

class TCheckBoxes : public TCluster {
public:
    using TCluster::TCluster;

    void Draw() override;
    bool Mark(int item) override;
    void Press(int item) override;
};

}  // namespace tv
