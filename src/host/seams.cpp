#include "host/seams.h"

#include "host/desktop/font_metrics.h"
#include "host/desktop/picture_files.h"
#include "host/standins/stand_ins.h"
#include "platform/app_state.h"
#include "platform/video.h"

void ProvideSharedSeams() {
    UseFontMetrics();
    AppState<VideoDecoder>().Decode = DecodeAnimation;
    ProvideStandIns();
}
