#pragma once

/// What the frame calls. An app without colliders or bodies pays nothing.
namespace physics {

/// In each physics step, in this order.
void MoveBodies();
void ReportContacts();

/// At the end of the frame, when what was switched on in it has been put in its place.
void StartSweeps();

}  // namespace physics
