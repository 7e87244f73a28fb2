#include "host/seams.h"

#include "host/desktop/font_metrics.h"
#include "host/desktop/picture_files.h"
#include "host/standins/local_cloud_services.h"
#include "platform/app_state.h"
#include "platform/video.h"

void ProvideSharedSeams() {
    UseFontMetrics();
    AppState<VideoDecoder>().Decode = DecodeAnimation;
    Provide<ICloudServices>(std::make_shared<LocalCloudServices>());
}
