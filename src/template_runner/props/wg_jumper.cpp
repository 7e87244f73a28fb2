/*
 * Sets an animator's Jump trigger for whatever enters the listener, without checking its tag. The
 * distance and type play no part in that and are only held to be read.
 */
#include "template_runner/props/wg_jumper.h"

#include "common/listeners/contact_listeners.h"
#include "platform/animator.h"

void WGJumper::Describe(Fields<WGJumper>& fields) {
    fields.Add("_jumpDistance", &WGJumper::_jumpDistance)
        .Add("_triggerListener", &WGJumper::_triggerListener)
        .Add("_animator", &WGJumper::_animator)
        .Add("_type", &WGJumper::_type);
}

void WGJumper::OnCreate() {
    _triggerListener->OnTriggerEnterSignal.Add(this, [this] { _animator->SetTrigger("Jump"); });
}
