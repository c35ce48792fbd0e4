// Radio buttons: the value is the number of the chosen item, and moving the
// selection chooses.
#pragma once

#include "tv/dialogs/cluster.h"

namespace tv {

class TRadioButtons : public TCluster {
public:
    using TCluster::TCluster;

    void Draw() override;
    bool Mark(int item) override;
    void Press(int item) override;
    void MovedTo(int item) override;
    void SetData(const void* rec) override;  // the chosen item becomes the selected one
};

}  // namespace tv
