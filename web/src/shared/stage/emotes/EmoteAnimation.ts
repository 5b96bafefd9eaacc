import { PlayerAnimation, type PlayerObject } from "skinview3d";
import { applyPose, applyRestPose } from "./applyPose";
import { clipMoment, type EmoteRecord, samplePose } from "./record";
import { findEmote } from "./table";

/** Plays one emote of the table, over and over. An unknown id leaves the player at rest. */
export class EmoteAnimation extends PlayerAnimation {
  private readonly record?: EmoteRecord;

  constructor(id: string) {
    super();
    this.record = findEmote(id);
  }

  protected animate({ skin }: PlayerObject): void {
    const moment = this.record && clipMoment(this.record, this.progress);
    if (this.record && moment) applyPose(skin, samplePose(this.record, moment.time), moment.weight);
    else applyRestPose(skin);
  }
}

/** Holds the player still in the moment of the emote that its still picture shows. An unknown id leaves it at rest. */
export function applyEmoteStill({ skin }: PlayerObject, id: string): void {
  const record = findEmote(id);
  if (record) applyPose(skin, samplePose(record, record.icon), 1);
  else applyRestPose(skin);
}
